/*
 * Sets up a match and starts the player's turn. With no opponent yet, the main button searches for
 * one at random: the reply stores the opponent, the name rolls into place, and then the choices
 * give way to a summary and the button to Play. Play checks the charge and starts the turn; a new
 * room is created first, and its reply sends the start. The member room records how far this has
 * come and decides both what may still be chosen and which request is sent.
 */
#include "Match/MultiplayerSettingsScreen.h"

#include "Core/LanguageManager.h"
#include "Core/SceneManager.h"
#include "Core/Singleton.h"
#include "Match/Avatar.h"
#include "Match/RollingName.h"
#include "Widgets/ButtonSpriteWithLabel.h"
#include "Widgets/LanguageList.h"
#include "Widgets/TitleBar.h"
#include "Wire/Stakes.h"
#include "services/Log.h"
#include "services/Services.h"

using namespace engine;
using backend::BackEnd;

namespace {

constexpr Lettering rowLettering{Font::BlackItalic, 50, palette::cherry};
constexpr int unchosenOpacity = 120;
// The key that starts the rolling name and later stops it; both calls must use the same one.
constexpr auto rollingSchedule = "rolling";

std::string invitationTo(const std::string& name) {
    return text("mssInvitation2") + name + " ?";
}

// Anchored on the right, so the titles of the rows end on one line at a quarter of the width,
// whatever their length in a language.
void addRowTitle(Node& parent, const std::string& title, float y) {
    addLabel(parent, title, rowLettering, {window(0.25f, y), anchor::right});
}

void pressedGoBack() {
    playClick();
    SceneManager::getInstance().replaceToMultiplayer(MoveDirection::Left);
}

} // namespace

std::unique_ptr<MultiplayerSettingsScreen> MultiplayerSettingsScreen::createScene(const MatchSetup& setup) {
    return std::make_unique<MultiplayerSettingsScreen>(setup);
}

MultiplayerSettingsScreen::MultiplayerSettingsScreen(const MatchSetup& setup)
    : TurnScreen(setup.language, setup.letters,
                 {"mssReplayText", text("mssPlayBtn"), 55, text("mssNoInternet")}, 0.2f),
      roundResults(setup.rounds), room(setup.existingRoom ? Room::Existing : Room::None) {
    initButtonsAndLabels();
    Singleton::getInstance().logEvent("Enter the Multiplayer Settings Screen");
    Singleton::getInstance().hideAdMob(false);
}

void MultiplayerSettingsScreen::initButtonsAndLabels() {
    // Holds the rows that changeScreen later clears. The title, the back button, the invitation
    // and the main button are added to the screen itself and outlast that.
    contentLayer = addLayer(*this);
    addTitleBar(*this, text("mssTitle"), 0.575f);
    addBackButton(*this, pressedGoBack);
    initInfoBar();
    initWideRectangle();

    const MatchState& match = Singleton::getInstance().match;
    // An existing room has its opponent, and a friend or a re-challenge brings a name along. What
    // is left is a new room without a name.
    const bool searches = room == Room::None && match.opponent.empty();
    addBand(*contentLayer, 0.22f, 0.3f, palette::light);
    addRowTitle(*contentLayer, text("mssRound"), 0.26f);
    // Before a search the row gives just the number of rounds, 3; with an opponent it reads, for
    // example, 2/3.
    addLabel(*contentLayer, searches ? "3" : fmt::format("{}/3", match.round), rowLettering,
             window(0.35f, 0.26f));
    if (searches) {
        initInvitation();
    } else {
        initOppLabel(match.opponent, "");
        addRoundMarks(*contentLayer, roundResults, 0.26f);
    }
    initMainButton(searches);
}

void MultiplayerSettingsScreen::initWideRectangle() {
    addBand(*contentLayer, 0.35f, 0.65f, palette::light);
    addRowTitle(*contentLayer, text("mssLetters"), 0.58f);
    for (int count = backend::minLetters; count <= backend::maxLetters; ++count) {
        // The shortest length stands at 0.4 of the width and each further one 0.15 to the right:
        // 0.4, 0.55 and so on.
        const float x = 0.4f + 0.15f * static_cast<float>(count - backend::minLetters);
        lengthButtons[count] = addButton(*contentLayer, lengthPicture(count), window(x, 0.58f),
                                         [this, count] { pressedLettersNumber(count); });
    }

    addRowTitle(*contentLayer, text("mssBet"), 0.5f);
    betLabel = addLabel(*contentLayer, "", rowLettering, {window(0.37f, 0.5f), anchor::left});
    addPicture(*contentLayer, "stones.png", window(0.5f, 0.5f));
    // Needs the length buttons and betLabel, which was created empty: it dims the lengths not
    // chosen and fills in the stake.
    showLength();

    addRowTitle(*contentLayer, text("mssLanguage"), 0.42f);
    auto* button = addNode<ButtonSpriteWithLabel>(*contentLayer, window(0.6f, 0.42f), "longLabel.png",
                                                  [this] { pressedLanguage(); });
    button->setScale(0.64f);
    languageLabel = button->setButtonLabel(languageName(convertLanguageToPrefix(language)),
                                           {Font::BlackItalic, 87.5f, palette::cream});
}

// Runs again when a search fails, as the failure callback of that errand. The label it puts back
// is what allows the next search.
void MultiplayerSettingsScreen::initInvitation() {
    invitationLabel = addLabel(*this, text("mssInvitation1"), {Font::BlackItalic, 70, palette::purple},
                               window(0.5f, 0.74f));
}

void MultiplayerSettingsScreen::initOppLabel(const std::string& name, const std::string& avatar) {
    // An opponent known by name alone gets the avatar looked up among the friends; a random one
    // arrives with an address.
    opponentLine =
        add<OpponentLine>(invitationTo(name), 70, avatar.empty() ? findFriendAvatar(name) : avatar);
}

void MultiplayerSettingsScreen::initMainButton(bool searches) {
    auto* button = addNode<ButtonSpriteWithLabel>(
        *this, window(0.5f, 0.15f), searches ? "btn_searchOpponent.png" : "btn_Play1.png",
        [this, searches] { searches ? pressedSearchOpponent() : pressedPlay(); });
    button->setButtonLabel(text(searches ? "mssSearchOppBtn" : "mssPlayBtn"),
                           {Font::BlackItalic, 50, palette::cream});
    // The button being replaced goes before the handle is pointed at the new one. The other way
    // round, the new button would be removed.
    mainButton.remove();
    mainButton = button;
}

void MultiplayerSettingsScreen::pressedLettersNumber(int count) {
    if (!mayChoose()) {
        return;
    }
    playClick();
    // Tested before anything changes, so a length the player cannot pay for opens the panel and
    // leaves the earlier choice in place.
    if (!canAfford(backend::stakeFor(count))) {
        showNoCoinsPanel(count);
        return;
    }
    letters = count;
    // The shared dictionary follows the chosen length, so both are changed together.
    Singleton::getInstance().currentDictionary = count;
    showLength();
}

void MultiplayerSettingsScreen::showLength() {
    for (const auto& [count, button] : lengthButtons) {
        button->setOpacity(count == letters ? 255 : unchosenOpacity);
    }
    betLabel->setText(std::to_string(backend::stakeFor(letters)));
}

void MultiplayerSettingsScreen::pressedLanguage() {
    if (!mayChoose()) {
        return;
    }
    playClick();
    popup = addAt<LanguageList>(
        popupZ, language, [this](const std::string& code) { changeLanguage(code); },
        [this] { closePopup(); });
}

// Changes the choice and its label. The server hears of the language when the room is created.
void MultiplayerSettingsScreen::changeLanguage(const std::string& code) {
    language = code;
    languageLabel->setText(languageName(convertLanguageToPrefix(code)));
    closePopup();
}

void MultiplayerSettingsScreen::closePopup() {
    playClick();
    popup.remove();
}

void MultiplayerSettingsScreen::showNoCoinsPanel(int count) {
    popup = addPanel(textAround("mssMoreCoinsText", count), Font::BlackItalic, [this] { closePopup(); });
}

void MultiplayerSettingsScreen::pressedSearchOpponent() {
    // The invitation shows until a search begins, and again when it fails.
    if (!invitationLabel) {
        return;
    }
    playClick();
    invitationLabel.remove();
    search.begin([] { return BackEnd::getInstance().getRandomPlayer("Android"); });
}

void MultiplayerSettingsScreen::onGetRandomPlayer(const backend::Opponent& opponent) {
    if (!search.end()) {
        return;
    }
    MatchState& match = Singleton::getInstance().match;
    match.opponent = opponent.name;
    // requestStart later creates the room from this id, so it has to be stored before Play
    // appears.
    match.opponentId = opponent.userId;
    initOppLabel(opponent.name, opponent.avatar);
    animateSearch(opponent.name);
}

void MultiplayerSettingsScreen::animateSearch(const std::string& opponent) {
    RollingName name(opponent, services().random);
    // initOppLabel has just written the real name, and this covers it with the scrambled one
    // before the first step.
    opponentLine->setText(invitationTo(name.getText()));
    // The closure owns the name and is mutable, so each call carries on from where the last one
    // stopped.
    schedule(rollingSchedule, [this, name](float) mutable { updateTime(name); });
}

void MultiplayerSettingsScreen::updateTime(RollingName& name) {
    // Tested before the step, so the finished name stays on show until the next call. The name
    // belongs to the scheduled closure and is not used after unschedule.
    if (name.isSettled()) {
        logDebug("random sings = {}", name.getText());
        unschedule(rollingSchedule);
        changeScreen();
        return;
    }
    name.step();
    opponentLine->setText(invitationTo(name.getText()));
}

void MultiplayerSettingsScreen::changeScreen() {
    initMainButton(false);
    // An open language list goes with the choices.
    popup.remove();
    // Takes the length buttons, the stake and the language button away, so the choices are final
    // once the opponent is found.
    contentLayer->removeAllChildren();
    addMatchSummary(*contentLayer, {text("mssLetters"), text("mssBet"), text("mssLanguage"), "Round   1/3"},
                    letters, language, roundResults);
}

// Ignores taps while a start is under way. The charge is checked first, so the question about a
// replay is put only to a player who can pay.
void MultiplayerSettingsScreen::pressedPlay() {
    if (start.isPending()) {
        return;
    }
    const MatchStage current = currentStage();
    logDebug("current state = {}, isSender = {:d}", current.number, current.isSender);
    // A re-challenge opens on the match that is over, and is charged as the first turn of the new one.
    const bool isRechallenge = room == Room::None && Singleton::getInstance().match.reChallenge;
    // The stage of the old match would give the wrong price here, so the charge is worked out for
    // the sender's first stage.
    const int charge = isRechallenge ? MatchStage{MatchStage::first, true}.chargeFor(letters, true)
                                     : current.chargeFor(letters);
    if (!canAfford(charge)) {
        showNoCoinsPanel(letters);
    } else if (current.offersReplay()) {
        showReplayConfirmationPanel(charge);
    } else {
        goToGameScreen(charge);
    }
}

void MultiplayerSettingsScreen::onCharged() {
    logDebug("Start to playing with {}", Singleton::getInstance().match.opponent);
}

// Sends the request that fits the state of the room. A new one takes two: createRoom now, and
// startMultiplayerGame when onCreateRoom calls this again.
bool MultiplayerSettingsScreen::requestStart() {
    BackEnd& backEnd = BackEnd::getInstance();
    const MatchState& match = Singleton::getInstance().match;
    if (room == Room::None) {
        return backEnd.createRoom(match.opponentId, language, letters, match.reChallenge,
                                  match.friendChallenge);
    }
    // A re-challenge still carries the stage of the finished match, so a room just created is
    // given the first stage outright instead of one derived from it.
    const int stage = room == Room::JustCreated ? MatchStage::first
                                                : currentStage().getNewStage(MatchStage::StartedFrom::SetUp);
    return backEnd.startMultiplayerGame(match.roomId, stage);
}

void MultiplayerSettingsScreen::onCreateRoom(int roomId) {
    if (!start.isOnItsWay()) {
        return;
    }
    MatchState& match = Singleton::getInstance().match;
    // Stored before requestStart, which reads it from the match. The two challenge flags have
    // served createRoom and are cleared.
    match.roomId = roomId;
    match.reChallenge = false;
    match.friendChallenge = false;
    // Should the start fail, the next try takes this room and makes no second one.
    room = Room::JustCreated;
    start.goOn(requestStart());
}

void MultiplayerSettingsScreen::onRequestFailed(backend::requests_enum request) {
    TurnScreen::onRequestFailed(request);
    // Brings the invitation back through the callback of the errand, so the player can search
    // again.
    search.fail();
}
