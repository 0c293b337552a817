/*
 * Reads and writes the values kept between runs. Almost all of them go through the key-value
 * store, while the device token goes through the host's protected storage and so needs setHost()
 * first. Nothing is cached here: a getter asks the storage again at each call. Daily events are
 * kept as a day of the year and the sign-in reminder as a count of minutes, both taken from
 * services().clock() in UTC.
 */
#include "Core/Singleton.h"

#include "Core/Host.h"
#include "Core/StoredKeys.h"
#include "services/Log.h"
#include "services/Services.h"

using namespace engine;

namespace {

constexpr int minutesPerHour = 60;
constexpr int minutesPerDay = 24 * minutesPerHour;
constexpr int minutesPerYear = 365 * minutesPerDay;
constexpr int minutesBetweenReminders = 7 * minutesPerDay;

KeyValueStore& store() {
    return services().store;
}

std::tm utcNow() {
    const std::time_t now = services().clock();
    std::tm parts{};
    // gmtime_r() fills the caller's own struct, where gmtime() would hand out one that all callers
    // share.
    gmtime_r(&now, &parts);
    return parts;
}

// Only the day of the year is stored. 0 is 1 January, so it cannot stand for a day that was never stored.
bool isToday(const char* dayKey) {
    // A 59 stored on 1 March of a common year matches until midnight UTC, when tm_yday turns to
    // 60.
    return store().getInt(dayKey, -1) == utcNow().tm_yday;
}

void setToday(const char* dayKey) {
    store().setInt(dayKey, utcNow().tm_yday);
}

// Counts minutes on a scale where each year has 365 days, which serves to measure a gap, not to
// get a date back. The start of 2025, with tm_year 125, gives 125 * 525600 = 65700000, well within
// a 32-bit int.
int minuteStamp() {
    const std::tm now = utcNow();
    return now.tm_year * minutesPerYear + now.tm_yday * minutesPerDay + now.tm_hour * minutesPerHour +
           now.tm_min;
}

} // namespace

void Singleton::firstInit() {
    // The answer stays true until setSubsequentInit() has run, so each call before that turns
    // music and sound on again and returns to the system's language. The version below is written
    // at every call.
    if (isFirstInit()) {
        store().setBool(key::musicOn, true);
        store().setBool(key::soundOn, true);
        useSystemLanguage();
    }
    store().setString(key::appVersion, getApplicationVersion());
}

bool Singleton::isFirstInit() const {
    return !store().getBool(key::subsequentInit);
}

void Singleton::setSubsequentInit() {
    store().setBool(key::subsequentInit, true);
}

std::string Singleton::getLanguagesPrefix() const {
    // The stored text goes through the enum and back, so callers get a code made by
    // languageCode(), never the raw text.
    std::string code = languageCode(convertLanguageToPrefix(store().getString(key::language)));
    logDebug("return prefix {}", code);
    return code;
}

void Singleton::setLanguagesPrefix(Prefixes language) {
    store().setString(key::language, languageCode(language));
}

void Singleton::useSystemLanguage() {
    // Stores the language the system has now. A later change of it has no effect on the stored one
    // until this runs again.
    setLanguagesPrefix(convertLanguageToPrefix(services().systemLanguage()));
}

int Singleton::getGameCenterPlayerId() const {
    return store().getInt(key::playerId, -1);
}

void Singleton::setGameCenterPlayerId(int userId) {
    store().setInt(key::playerId, userId);
}

std::string Singleton::getGameCenterPlayerName() const {
    return store().getString(key::playerName);
}

void Singleton::setGameCenterPlayerName(const std::string& name) {
    store().setString(key::playerName, name);
}

std::string Singleton::getAnonymousPlayerName() const {
    return store().getString(key::anonymousName);
}

void Singleton::setAnonymousPlayerName(const std::string& name) {
    store().setString(key::anonymousName, name);
}

bool Singleton::isMergeAccountsPopupShowed() const {
    return store().getBool(key::mergeOffered);
}

void Singleton::setMergeAccountsPopupShowed(bool showed) {
    store().setBool(key::mergeOffered, showed);
}

std::string Singleton::getDeviceToken() const {
    return host->readProtected(key::deviceToken);
}

void Singleton::saveDeviceToken(const std::string& token) {
    host->writeProtected(key::deviceToken, token);
}

std::string Singleton::getRandomWord() const {
    return store().getString(key::randomWord);
}

void Singleton::setRandomWord(const std::string& word) {
    store().setString(key::randomWord, word);
}

std::string Singleton::getRandomWordDefinition() const {
    return store().getString(key::randomWordDefinition);
}

void Singleton::setRandomWordDefinition(const std::string& definition) {
    store().setString(key::randomWordDefinition, definition);
}

bool Singleton::isRandomWordShowedToday() const {
    return isToday(key::randomWordDay);
}

void Singleton::setRandomWordShowedToday() {
    setToday(key::randomWordDay);
}

bool Singleton::isDaylyBonus() const {
    return isToday(key::bonusDay);
}

void Singleton::setDaylyBonus() {
    setToday(key::bonusDay);
}

bool Singleton::isTimeShowNotLoggedPopup() const {
    // Stamped at 65700000, the reminder is due from 65710080 on, 7 * 1440 = 10080 minutes later;
    // the exact minute already counts.
    return store().getInt(key::reminderMinute) <= minuteStamp() - minutesBetweenReminders;
}

void Singleton::setTimeShowNotLoggedPopup() {
    store().setInt(key::reminderMinute, minuteStamp());
}
