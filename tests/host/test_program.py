"""The program drubo7, without a display: its options, its data folder and how it starts and ends."""

import getpass
import signal
import stat
import unittest

from programs import ProgramTest, rows

SIGNED_IN = "Response message: login_by_gp"


class StartAndEndTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.environment["SDL_VIDEODRIVER"] = "dummy"

    def sign_in(self, *options, until=SIGNED_IN, **environment):
        """Starts the game and returns it once the server has answered its sign-in."""
        earlier = self.analytics().count(until)
        game = self.start_game("--size", "180x320", *options, **environment)
        self.wait_for(game, until, earlier + 1)
        return game

    def stop(self, game, stop_signal=signal.SIGTERM):
        game.send_signal(stop_signal)
        self.assertEqual(self.finish(game), (0, ""))

    def assert_refused(self, game, explanation):
        status, said = self.finish(game)
        self.assertRegex(said, rf"\Adrubo7: .*{explanation}.*\n\Z")
        self.assertEqual(status, 1)

    def test_its_own_server_keeps_the_accounts_from_run_to_run(self):
        self.stop(self.sign_in(), signal.SIGINT)
        self.stop(self.sign_in("--player", "Zoë"))
        self.stop(self.sign_in("--anonymous", until="Response message: create_anon"))
        self.stop(self.sign_in())

        players = rows(self.data / "server.db", "SELECT nickname FROM players WHERE service_hash IS NOT NULL")
        self.assertCountEqual(players, [(getpass.getuser(),), ("Zoë",)])
        self.assertEqual(self.analytics().count("playerName: Zoë"), 2)
        self.assertEqual([profile.name for profile in (self.data / "profiles").iterdir()], ["local"])

    def test_each_server_gets_its_own_ids_which_stay_secret(self):
        databases = [self.home / "first.db", self.home / "second.db"]
        first, second = map(self.start_server, databases)
        self.data = self.home / "elsewhere/drubo7"
        self.environment["XDG_DATA_HOME"] = str(self.data.parent)
        self.stop(self.sign_in("--server", first, DRUBO7_SERVER=second))
        self.stop(self.sign_in("--server", first + "/"))
        game = self.sign_in("--verbose", DRUBO7_SERVER=second)
        game.terminate()
        _, log = self.finish(game)

        ids = "SELECT service_hash FROM players WHERE service_hash IS NOT NULL"
        (on_first,), (on_second,) = (rows(database, ids) for database in databases)
        self.assertNotEqual(on_first, on_second)
        self.assertFalse((self.data / "server.db").exists())
        self.assertIn("cppContinueLogin", log)
        for profile in (self.data / "profiles").iterdir():
            self.assertEqual(stat.S_IMODE(profile.stat().st_mode), 0o700)
            self.assertEqual(stat.S_IMODE((profile / "protected").stat().st_mode), 0o600)
            secrets = [line.split("=")[1] for line in (profile / "protected").read_text().split() if "Id" in line]
            self.assertEqual(len(secrets), 2)
            for secret in secrets:
                self.assertNotIn(secret, log + self.analytics())

    def test_a_second_copy_is_turned_away_until_the_first_has_gone(self):
        first = self.sign_in()
        self.assert_refused(self.start_game(), "another copy")
        first.kill()
        first.wait()
        self.stop(self.sign_in())

    def test_a_bad_start_is_explained_in_one_line(self):
        (self.home / "file").touch()
        (self.home / "damaged").mkdir()
        (self.home / "damaged/server.db").write_text("no database " * 20)
        cases = [
            (["--colour"], {}, "--colour"),
            (["--size", "540"], {}, "WxH"),
            (["--size", "540x0"], {}, "WxH"),
            (["--player", ""], {}, "--player"),
            (["--player", "Ann", "--anonymous"], {}, "excludes"),
            (["--server", "file:///etc"], {}, "http://HOST"),
            ([], {"DRUBO7_SERVER": "http://ann:secret@example.org"}, "http://HOST"),
            (["--server", "http://127.0.0.1:1"], {"DRUBO7_KEY": "1234"}, "32 hex digits"),
            ([], {"HOME": ""}, "--data-dir"),
            (["--data-dir", "file/data"], {}, "cannot use the folder"),
            (["--data-dir", "damaged"], {}, "cannot use the database"),
        ]
        for options, environment, explanation in cases:
            with self.subTest(options=options, environment=environment):
                self.assert_refused(self.start_game(*options, **environment), explanation)
        del self.environment["SDL_VIDEODRIVER"]
        self.assert_refused(self.start_game(), "no display")


if __name__ == "__main__":
    unittest.main()
