#pragma once

enum class SoundTypes { Click, Cry, GameOver, Skip, Hint, Solve, TakeBack, Giggle, Wow, Jingle, Ding };

enum class BackgroundMusic { Home, Credits, Multiplayer, Game4, Game5, Game6, Game7 };

// The tune of a game with 4 to 7 letters.
constexpr BackgroundMusic musicForLetters(int letters) {
    return static_cast<BackgroundMusic>(static_cast<int>(BackgroundMusic::Game4) + letters - 4);
}

// What nearly every button does first.
void playClick();
