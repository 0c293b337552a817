/*
 * Puts the widgets on screen with long or awkward contents and takes a picture of each state under
 * a name of its own. One test does it all: it fills the game state, then shows the side menu, the
 * standing furniture, the error popups, the notices and the other popups. The account, balances
 * and badges must be set first, because the screens show them. Nearly every picture starts from a
 * new screen, so that popups do not pile up.
 */
#include "Widgets/DefinitionPopup.h"
#include "Widgets/DictionaryLoader.h"
#include "Widgets/InfoBar.h"
#include "Widgets/LanguageList.h"
#include "Widgets/PieChart.h"
#include "Widgets/SharingPanel.h"
#include "Widgets/SocialButton.h"
#include "Widgets/WordListPanel.h"
#include "support/Gallery.h"
#include "widgets/TestScreens.h"

using namespace engine;
using namespace support;
using backend::SocialNetwork;

namespace {

class WidgetsGallery : public GalleryTest {
protected:
    void showSideMenu() {
        show<MenuScreen>(game, SideBoardMenu::Settings);
        game.press(window(0.3f, 0.3f));
        // Ends 0.29 of the width from where the finger came down, which leaves the menu half open.
        // The first picture needs the finger still down, as the menu slides on once it is let go.
        for (const float x : {0.31f, 0.45f, 0.59f}) {
            game.moveTo(window(x, 0.3f));
        }
        shoot("side-menu-half-open");
        game.release();
        game.wait(0.4f);
        shoot("side-menu-open");
    }

    void showFurniture() {
        PlainScreen& screen = show<PlainScreen>(game);
        addBackButton(screen, nullptr);
        addLogo(screen);
        screen.add<InfoBar>();
        addBand(screen, 0.15f, 0.46f, palette::purple);
        addNode<PieChart>(screen, window(0.5f, 0.64f), 240.0f, backend::CountsByLength{1250, 730, 410, 95});
        addNode<PieChart>(screen, window(0.5f, 0.31f), 200.0f, backend::CountsByLength{9, 4, 6, 2});
        addNode<SocialButton>(screen, window(0.25f, 0.04f), SocialNetwork::Facebook, text("ssLogin"), 0.6f,
                              nullptr);
        addNode<SocialButton>(screen, window(0.75f, 0.04f), SocialNetwork::Twitter,
                              "Wolfeschlegelsteinhausenbergerdorff", 0.55f, nullptr);
        // Gives the charts time to count up to their final numbers.
        game.wait(0.4f);
        shoot("furniture");
    }

    // Takes the arguments by value, so string literals arrive as plain pointers and nullptr can
    // stand for a callback that the picture does not need.
    template <typename Popup, typename... Args>
    void showPopup(const std::string& name, Args... args) {
        show<PlainScreen>(game).add<Popup>(args...);
        shoot(name);
    }
};

TEST_P(WidgetsGallery, EveryWidgetFits) {
    game.startSignedIn();
    // Large, middling, small and zero amounts, to try the different widths in one picture.
    game.own({.stones = 1234567, .skips = 1200, .hints = 15, .solves = 0});
    game.state().achievements.badgeAmount = 12;
    game.state().multiplayerBadgeAmount = 3;
    showSideMenu();
    showFurniture();

    show<PlainScreen>(game).showAWSError(text("smAWSErrorText_1"), false);
    shoot("server-error");
    show<PlainScreen>(game).showAWSError(text("smAWSErrorText_2"), true);
    shoot("server-error-with-buttons");
    // The host's messages, the longest first.
    for (const auto& [name, notice] : {
             std::pair{"notice-sign-in-file-lost",
                       text("smSignInFileLost") +
                           "\n\n/home/ann/.local/share/drubo7/profiles/local/protected"},
             {"notice-sign-in-files-gone",
              text("smSignInFilesGone") + "\n\n/home/ann/.local/share/drubo7/profiles/local/protected"},
             {"notice-shared",
              "Twitter\n\n" + text("smOnClipboard") + "\n\n" + textAround("gosSharingText", "LEMON") + "120"},
             {"notice-social-file", "Facebook\n\n" + textAround("smSocialFileNoEntry", "facebook") +
                                        "\n/home/ann/.local/share/drubo7/social.json\n\n" +
                                        text("smSocialFileHelp")},
             {"notice-no-store", text("smNoStorePage")},
         }) {
        show<PlainScreen>(game);
        game.scenes().showNotice(notice);
        shoot(name);
    }

    showPopup<SharingPanel>(
        "sharing", SharingPanel::Wording{text("gosShareSocial"), text("fsLogin"), text("gosPromise"), 40},
        "");
    showPopup<LanguageList>("languages", "pt", nullptr, nullptr);
    std::vector<WordListPanel::Row> rows(20, {1, "STOP", 7});
    // A Cyrillic word with a number of three digits, and below it a row whose last value is left
    // empty.
    rows[1] = {2, "МОШКАРА", 112};
    rows[2] = {3, "KITCHEN", {}};
    showPopup<WordListPanel>("word-list", text("gosGuessedWords"), rows, nullptr);
    std::string definition;
    // The sentence has 67 characters, so it is added six times and gives 402, more than the 300
    // bytes that cutDefinition keeps.
    while (definition.size() < 400) {
        definition += "A room, or a part of one, where food is kept and meals are cooked. ";
    }
    showPopup<DefinitionPopup>("definition", "KITCHEN", definition);

    // Comes last, because the new language would stay in force for any picture taken after it.
    game.state().setLanguagesPrefix(Prefixes::Da);
    PlainScreen& screen = show<PlainScreen>(game);
    // Has no callback, and the picture is taken straight after the start, while the loader is
    // still showing.
    screen.add<DictionaryLoader>(screen, nullptr)->start();
    shoot("loading");
}

INSTANTIATE_GALLERY(WidgetsGallery);

} // namespace
