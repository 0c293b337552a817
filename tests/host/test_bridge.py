"""libdrubo7.so in a real Java virtual machine, which checks every JNI call. java/ holds the host."""

import os
import subprocess
import unittest
from pathlib import Path

from programs import BUILD, PATIENCE, ProgramTest, rows

SOURCES = sorted(Path(__file__).resolve().with_name("java").glob("*.java"))


class BridgeTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.run_tool("javac", "-encoding", "UTF-8", "-d", "classes", *SOURCES)

    def run_tool(self, *command, **environment):
        """Returns all that the command prints, having made sure that it succeeds."""
        process = self.spawn(command, environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        output, _ = process.communicate(timeout=2 * PATIENCE)
        self.assertEqual(process.returncode, 0, output)
        return output

    def run_class(self, name, *arguments):
        """Returns all that the class prints, having made sure that no JNI call was faulted."""
        # The virtual machine handles its own segmentation faults, and never frees its own memory.
        sanitizers = {"LD_PRELOAD": os.environ.get("SANITIZER_RUNTIME", ""),
                      "ASAN_OPTIONS": "handle_segv=0:detect_leaks=0"}
        log = self.run_tool("java", "-Xcheck:jni", f"-Djava.library.path={BUILD}", "-cp", "classes",
                            f"org.drubo7.{name}", *arguments, **sanitizers)
        # Spelt out, because the word of the day is in the log too.
        self.assertNotRegex(log, "WARNING in native|WARNING: JNI|Warning: (Calling|SIG)|FATAL ERROR")
        return log

    def test_every_call_out_arrives_and_does_no_harm_without_its_method(self):
        self.assertIn("answers: true [1.2] [value]\n"
                      "[sendLog a, logEvent b, logStartAction c, logEndAction d, shareFacebook e, shareTwitter , "
                      "loginGooglePlay, loginFacebook, getFacebookFriends, loginTwitter, getTwitterFriends, "
                      "rateApplication, hideAdMob]", self.run_class("CallsOut"))

        (self.home / "classes/org/drubo7/HostActivity.class").unlink()
        log = self.run_class("CallsOut")
        self.assertIn("answers: false [] []", log)
        self.assertIn("drubo7: cannot receive JAVA isConnected() result", log)
        self.assertIn("drubo7: FAIL: getMethodInfo shareTwitter in callJavaMethod", log)

    def test_a_java_host_signs_in_and_crosses_the_bridge_both_ways(self):
        database = self.home / "server.db"
        server = self.start_server(database)
        log = self.run_class("Scenario", BUILD / "assets", self.home / "data", server)

        self.assertIn(("Zoë 😀",), rows(database, "SELECT nickname FROM players"))
        self.assertCountEqual(rows(database, "SELECT social_id, avatar FROM links"), [(11, "f.png"), (21, "")])
        for line in [
            "drubo7: call JavaMethod with org/drubo7/HostActivity className, loginGooglePlay methodName, ()V",
            "drubo7: FAIL: getMethodInfo logoutTwitter in callJavaMethod",
            "drubo7: JAVA logoutFacebook() threw java.lang.IllegalStateException",
            "drubo7: JAVA isConnected() threw java.lang.SecurityException\ndrubo7: JAVA isConnected() returns FALSE",
            "drubo7:JNIEXPORT cppSetAdSize: width = 320.000000, height = 50.500000",
            "drubo7:JNIEXPORT cppReceivePush with title: , message: half \ufffd, whole 😀",
            "drubo7:JNIEXPORT addFacebookFriend with : ID: 12 name:  Bob, photo: b.png",
            "drubo7:JNIEXPORT addTwitterFriend with : ID: 22 name:  Cy, photo: c.png",
            "drubo7:JNIEXPORT cppAppWillBackground",
        ]:
            self.assertIn(line, log)
        self.assertNotIn("s3cr3t", log + (self.home / "data/settings").read_text())


if __name__ == "__main__":
    unittest.main()
