"""The package installation that ./play and ./check share, with stand-ins for apt-get and dpkg-query."""

import os
import pwd
import subprocess
import tempfile
import unittest
from pathlib import Path

SETUP = os.environ["SETUP_SCRIPT"]

# Prints what apt-get prints when another package manager holds the lock, as many times as the file "busy" says,
# then installs. Every call is written down.
APT_GET = """#!/bin/sh
echo "$*" >> calls
busy=$(cat busy)
if [ "$busy" = never ] || [ "$busy" -gt 0 ]; then
    [ "$busy" = never ] || echo $((busy - 1)) > busy
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
    exit 100
fi
[ "$busy" = broken ] && { echo "E: Unable to locate package pkg-a" >&2; exit 100; }
exit 0
"""

# Lets the user do anything, after asking for the password once.
SUDO = """#!/bin/sh
[ "$1" = -v ] && exit 0
exec "$@"
"""
# What sudo says to a user whom it does not let use it, at once and without asking for a password.
SUDO_REFUSING = """#!/bin/sh
echo "Sorry, user nobody may not run sudo on this machine." >&2
exit 1
"""


class InstallTest(unittest.TestCase):
    def install(self, busy, sudo=SUDO):
        """Runs install_packages for a missing package, as a user who is not root. Returns its status, its messages
        and apt-get's calls."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="drubo7-setup-")))
        (folder / "packages.txt").write_text("[play]\npkg-a\n")
        (folder / "busy").write_text(busy)
        (folder / "calls").touch()
        for name, script in {"apt-get": APT_GET, "dpkg-query": "#!/bin/sh\n", "sudo": sudo}.items():
            (folder / name).write_text(script)
            (folder / name).chmod(0o755)
        # Only a user who is not root needs sudo.
        as_user = None
        if os.geteuid() == 0:
            user = pwd.getpwnam("nobody")
            for path in [folder, *folder.iterdir()]:
                os.chown(path, user.pw_uid, user.pw_gid)
            as_user = user.pw_uid
        run = subprocess.run(
            ["bash", "-c", f"source {SETUP} && lock_patience=4 lock_pause=1 && install_packages play"], cwd=folder,
            env={"PATH": f"{folder}:{os.environ['PATH']}"}, capture_output=True, text=True, timeout=60,
            user=as_user)
        return run.returncode, run.stdout + run.stderr, (folder / "calls").read_text().splitlines()

    def test_another_package_manager_is_waited_for_within_reason(self):
        cases = [
            # busy, succeeds, waits, apt-get's calls: update's tries and then the install
            ("2", True, True, 3 + 1),
            ("never", False, True, None),
            ("broken", False, False, 1),
        ]
        for busy, succeeds, waits, calls in cases:
            with self.subTest(busy=busy):
                status, printed, made = self.install(busy)
                self.assertEqual(status == 0, succeeds, printed)
                self.assertEqual("Waiting for it" in printed, waits, printed)
                if calls is not None:
                    self.assertEqual(len(made), calls, made)
                if succeeds:
                    self.assertRegex(made[-1], "DPkg::Lock::Timeout=4 install -y .*pkg-a")
                else:
                    self.assertIn("E: ", printed)
                    if busy == "never":
                        self.assertTrue(all("update" in call for call in made), made)

    def test_a_user_whom_sudo_refuses_is_told_what_to_do(self):
        status, printed, made = self.install("0", SUDO_REFUSING)
        self.assertEqual(status, 1)
        self.assertIn("As root, run: apt-get update && apt-get install pkg-a", printed)
        self.assertEqual(made, [], "nothing is tried without sudo")


if __name__ == "__main__":
    unittest.main()
