"""The program drubo7 in a real window on a virtual display, played with real mouse events."""

import ctypes
import socket
import struct
import subprocess
import time
import unittest

from programs import BUILD, PATIENCE, ProgramTest, rows

WIDTH, HEIGHT = 360, 640
# Of the design that a window of the tall phones' shape shows, or a landscape one of that shape turned.
DESIGN_SHAPE = 1242 / 2208
# Fractions of the design, from its bottom left corner.
PLAY_FOUR_LETTERS = (0.125, 0.38)
GET_STARTED = (0.5, 0.12)
QUIT = (0.9, 0.95)
YES = (0.65, 0.54)
PLAY_AGAIN = (0.35, 0.18)


def free_address():
    """A loopback address on which nothing listens yet."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return f"127.0.0.1:{probe.getsockname()[1]}"


def ask_to_close(display_name, window):
    """Sends what a window manager does when the close button is pressed, which xdotool cannot."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    protocols, delete = (x11.XInternAtom(display, name, False) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
    client_message, bits_per_item, event_size = 33, 32, 192
    event = struct.pack("iLiPLLil", client_message, 0, True, 0, window, protocols, bits_per_item, delete)
    x11.XSendEvent(display, ctypes.c_ulong(window), False, ctypes.c_long(0), event.ljust(event_size, b"\0"))
    x11.XCloseDisplay(display)


class WindowTest(ProgramTest):
    def setUp(self):
        super().setUp()
        display = self.spawn(["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x800x24"],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        # Unlike a kill, this lets it remove its socket.
        self.addCleanup(lambda: (display.terminate(), display.wait(PATIENCE)))
        self.environment["DISPLAY"] = ":" + display.stdout.readline().strip()

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True, timeout=PATIENCE,
                              capture_output=True, text=True).stdout

    def open_window(self, *options):
        game = self.start_game(*options)
        self.wait_for(game, "Enter the HomeScreen")
        return game, int(self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Drubo7$"))

    def test_the_window_fits_the_display_and_minimised_is_the_background(self):
        game, window = self.open_window("--verbose")
        self.assertIn("Geometry: 405x720", self.xdotool("getwindowgeometry", window))
        # Without a window manager, unmapping is what minimising comes to.
        self.xdotool("windowunmap", "--sync", window, "windowmap", "--sync", window)
        ask_to_close(self.environment["DISPLAY"], window)
        status, log = self.finish(game)
        self.assertRegex(log, "(?s)cppAppWillBackground.*cppAppWillForeground")
        self.assertEqual(status, 0)

    def clicker(self, window, size=(WIDTH, HEIGHT)):
        """Clicks places of the design, given as fractions of it, in a window of that size. The design stands in the
        middle of the window, as large as it fits."""
        width, height = size
        design_width = min(width, height * DESIGN_SHAPE)
        design_height = design_width / DESIGN_SHAPE
        left, top = (width - design_width) / 2, (height - design_height) / 2

        def click(*places):
            for x, y in places:
                self.xdotool("mousemove", "--window", window, round(left + x * design_width),
                             round(top + (1 - y) * design_height), "click", 1)
        return click

    def resizer(self, window, size):
        """The clicker of a window of that size, which it gets at the first click."""
        click = self.clicker(window, size)
        resized = False

        def resize_and_click(*places):
            nonlocal resized
            if not resized:
                self.xdotool("windowsize", "--sync", window, *size)
                resized = True
            click(*places)
        return resize_and_click

    def play_a_first_game(self, game, window, home, tutorial, play):
        """Clicks its way from the home screen through the tutorial into a game and out of it, with a clicker for
        each screen."""
        # A button ignores clicks until its screen is ready, so each is clicked until it has had its effect.
        self.wait_for(game, "Enter the TutorialScreen", meanwhile=lambda: home(PLAY_FOUR_LETTERS))
        self.wait_for(game, "Enter the GameScreen_4 letters", meanwhile=lambda: tutorial(GET_STARTED))
        self.wait_for(game, "Response message: send_game", meanwhile=lambda: play(QUIT, YES))
        self.wait_for(game, "Enter the GameOverScreen")

        ask_to_close(self.environment["DISPLAY"], window)
        self.assertEqual(self.finish(game), (0, ""))
        played = "SELECT nickname, letters, seconds FROM games JOIN players ON players.id = player_id"
        ((nickname, letters, seconds),) = rows(self.data / "server.db", played)
        self.assertEqual((nickname, letters), ("Ann", 4))
        self.assertLess(seconds, 30, "the countdown has ended the game, not the clicks")

    def test_a_first_game_from_the_splash_to_its_result(self):
        game, window = self.open_window("--size", f"{WIDTH}x{HEIGHT}", "--player", "Ann")
        click = self.clicker(window)
        self.play_a_first_game(game, window, click, click, click)

    def test_a_landscape_window_larger_than_the_display_fits_it_and_shows_the_design_upright(self):
        game, window = self.open_window("--size", "1280x720", "--player", "Ann")
        self.assertIn("Geometry: 720x405", self.xdotool("getwindowgeometry", window))
        click = self.clicker(window, (720, 405))
        self.play_a_first_game(game, window, click, click, click)

    def test_clicks_land_on_the_design_after_each_resize(self):
        game, window = self.open_window("--size", f"{WIDTH}x{HEIGHT}", "--player", "Ann")
        self.play_a_first_game(game, window, self.resizer(window, (640, 360)), self.resizer(window, (500, 500)),
                               self.resizer(window, (300, 700)))

    def test_a_game_played_while_the_server_is_stopped_reaches_it_once_it_is_back(self):
        address, database = free_address(), self.home / "server.db"
        game, window, click = self.play_once_and_lose_the_server(address, database)
        self.wait_for(game, "Enter the GameScreen_4 letters", count=2, meanwhile=lambda: click(PLAY_FOUR_LETTERS))
        self.wait_for(game, "Enter the GameOverScreen", count=2, meanwhile=lambda: click(QUIT, YES))
        self.assertEqual(rows(database, "SELECT count(*) FROM games"), [(1,)])

        self.serve(address, database)
        # Back in front, the game signs in, and its outbox follows.
        self.xdotool("windowunmap", "--sync", window, "windowmap", "--sync", window)
        deadline = time.monotonic() + PATIENCE
        while rows(database, "SELECT count(*) FROM games") != [(2,)]:
            self.assertLess(time.monotonic(), deadline, "the game played offline has not reached the server")
            time.sleep(0.2)
        ask_to_close(self.environment["DISPLAY"], window)
        self.assertEqual(self.finish(game)[0], 0)

    def test_an_outbox_file_cut_short_loses_only_its_own_game_and_the_player_is_told(self):
        address, database = free_address(), self.home / "server.db"
        # Two games played without the server wait in two files; the newer is cut short by a crash.
        game, window, click = self.play_once_and_lose_the_server(address, database)
        for played in (2, 3):
            self.wait_for(game, "Enter the GameScreen_4 letters", count=played,
                          meanwhile=lambda: click(PLAY_FOUR_LETTERS if played == 2 else PLAY_AGAIN))
            self.wait_for(game, "Enter the GameOverScreen", count=played, meanwhile=lambda: click(QUIT, YES))
        ask_to_close(self.environment["DISPLAY"], window)
        self.assertEqual(self.finish(game)[0], 0)
        (outbox,) = self.data.glob("profiles/*/outbox")
        waiting = sorted(outbox.glob("*.json"))
        self.assertEqual(len(waiting), 2)
        waiting[1].write_bytes(waiting[1].read_bytes()[:-3])

        self.serve(address, database)
        game, window = self.open_window(*self.options(address))
        deadline = time.monotonic() + PATIENCE
        while [file.name for file in outbox.iterdir()] != [waiting[1].name + ".damaged"]:
            self.assertLess(time.monotonic(), deadline, "the whole game has not reached the server")
            time.sleep(0.2)
        self.assertEqual(rows(database, "SELECT count(*) FROM games"), [(2,)])
        self.assertIn("is damaged, and is set aside", self.printed_so_far(game))
        ask_to_close(self.environment["DISPLAY"], window)
        self.assertEqual(self.finish(game)[0], 0)

    @staticmethod
    def options(address):
        return ("--server", "http://" + address, "--size", f"{WIDTH}x{HEIGHT}", "--player", "Ann", "--verbose")

    def serve(self, address, database):
        """The companion server, once it listens."""
        server = self.spawn([BUILD / "drubo7-server", "--listen", address, "--db", database], stdout=subprocess.PIPE)
        server.stdout.readline()
        return server

    def play_once_and_lose_the_server(self, address, database):
        """A first run that plays a game, and a second, with the server stopped, that plays with the word lists
        that it has. Returns the second run's game, window and clicker."""
        server = self.serve(address, database)
        game, window = self.open_window(*self.options(address))
        click = self.clicker(window)
        self.wait_for(game, "Enter the TutorialScreen", meanwhile=lambda: click(PLAY_FOUR_LETTERS))
        self.wait_for(game, "Enter the GameScreen_4 letters", meanwhile=lambda: click(GET_STARTED))
        self.wait_for(game, "Enter the GameOverScreen", meanwhile=lambda: click(QUIT, YES))
        ask_to_close(self.environment["DISPLAY"], window)
        self.assertEqual(self.finish(game)[0], 0)
        server.terminate()
        server.wait(PATIENCE)

        game, window = self.open_window(*self.options(address))
        self.wait_until_printed(game, "WARNING! 104 [0]")
        return game, window, self.clicker(window)

    def wait_until_printed(self, game, text):
        deadline = time.monotonic() + PATIENCE
        while text not in self.printed_so_far(game):
            self.assertLess(time.monotonic(), deadline, f"no {text!r}")
            time.sleep(0.05)

    def test_a_game_that_started_before_its_server_signs_in_when_its_window_is_back_in_front(self):
        address = free_address()
        game, window = self.open_window("--server", "http://" + address, "--player", "Ann", "--verbose")
        self.wait_until_printed(game, "WARNING! 104 [0]")
        self.xdotool("windowunmap", "--sync", window)
        self.serve(address, self.home / "later.db")
        self.xdotool("windowmap", "--sync", window)
        self.wait_for(game, "Response message: get_dictionary", count=4)
        ask_to_close(self.environment["DISPLAY"], window)
        self.assertEqual(self.finish(game)[0], 0)

    def test_a_data_folder_that_cannot_be_used_is_told_in_a_window_too(self):
        (self.home / "file").touch()
        shown_before = self.visible_windows()
        game = self.start_game("--data-dir", "file/data", LANG="ru_RU.UTF-8")
        deadline = time.monotonic() + PATIENCE
        while not (dialogs := self.visible_windows() - shown_before):
            if game.poll() is not None:
                self.fail(f"the game ended without a window: {self.finish(game)}")
            self.assertLess(time.monotonic(), deadline, "no window has opened")
            time.sleep(0.05)
        time.sleep(0.5)
        self.assertIsNone(game.poll(), "the game waits until the player has closed the window")
        self.xdotool("windowfocus", "--sync", dialogs.pop(), "key", "Return")
        status, printed = self.finish(game)
        self.assertEqual(status, 1)
        self.assertIn("cannot use the folder", printed)

    def visible_windows(self):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", ""], env=self.environment, timeout=PATIENCE,
                               capture_output=True, text=True)
        return set(found.stdout.split())

    @staticmethod
    def printed_so_far(game):
        """What the running game has printed, read without moving the place where it writes."""
        with open(f"/proc/self/fd/{game.terminal.fileno()}", encoding="utf-8", errors="replace") as terminal:
            return terminal.read()

if __name__ == "__main__":
    unittest.main()
