"""What the tests of the built programs share: starting them, watching them and making sure that they end."""

import contextlib
import os
import sqlite3
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ["BUILD_FOLDER"])
# Seconds. Only a failing test waits this long, however loaded the machine is.
PATIENCE = 90


def rows(database, query):
    """The rows of a query on a server's database."""
    with contextlib.closing(sqlite3.connect(f"file:{database}?mode=ro", uri=True)) as connection:
        return connection.execute(query).fetchall()


class ProgramTest(unittest.TestCase):
    """Gives each test an empty home folder, and an environment without a display or a sound device."""

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="drubo7-")))
        self.data = self.home / ".local/share/drubo7"
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "SDL_AUDIODRIVER": "dummy"}

    def spawn(self, command, environment=None, **options):
        """Starts a process, which is killed at the end of the test at the latest."""
        process = subprocess.Popen(command, env=self.environment | (environment or {}), cwd=self.home,
                                   encoding="utf-8", errors="replace", **options)
        self.enterContext(process)
        self.addCleanup(process.kill)
        return process

    def start_game(self, *options, **environment):
        """Starts drubo7. Whatever it prints goes to a file, which finish() reads."""
        terminal = self.enterContext(tempfile.TemporaryFile("w+", encoding="utf-8", errors="replace"))
        game = self.spawn([BUILD / "drubo7", *options], environment, stdout=terminal, stderr=terminal)
        game.terminal = terminal
        return game

    def finish(self, game):
        """Waits for the game's end. Returns its exit status and all that it has printed."""
        status = game.wait(PATIENCE)
        game.terminal.seek(0)
        return status, game.terminal.read()

    def start_server(self, database):
        """Starts drubo7-server and returns its address."""
        server = self.spawn([BUILD / "drubo7-server", "--listen", "127.0.0.1:0", "--db", database],
                            stdout=subprocess.PIPE)
        return server.stdout.readline().split()[-1]

    def analytics(self):
        """The text of the analytics file."""
        files = [self.data / "analytics.log.old", self.data / "analytics.log"]
        return "".join(file.read_text("utf-8", "replace") for file in files if file.exists())

    def wait_for(self, game, text, count=1, meanwhile=lambda: None):
        """Waits until the analytics file holds the text so many times."""
        deadline = time.monotonic() + PATIENCE
        while self.analytics().count(text) < count:
            if game.poll() is not None:
                self.fail(f"the game ended before {text!r}: {self.finish(game)}")
            if time.monotonic() > deadline:
                self.fail(f"no {text!r} in:\n{self.analytics()}")
            meanwhile()
            time.sleep(0.05)
