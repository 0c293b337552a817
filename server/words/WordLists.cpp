/*
 * Copies the word list files into the database once and serves words from that copy. importOnce
 * fills entries, so the look-ups find nothing before it has run. They choose an entry by its
 * heading and go through loaded, which builds the WordList at the first need and keeps it, so that
 * the references handed out stay valid as long as the entries do.
 */
#include "words/WordLists.h"

#include "Wire/Names.h"

#include <fmt/core.h>

#include <fstream>
#include <random>

namespace server {
namespace {

using Heading = StoredLists::Heading;

void importList(StoredLists& stored, Heading heading, const std::filesystem::path& file) {
    std::string lines(std::filesystem::file_size(file), '\0');
    const bool isRead = std::ifstream(file).read(lines.data(), std::ssize(lines)).good();
    // Newlines at the end are skipped first: in "a\nb\n" the last other character is at 2 and the
    // newline before it at 1, so the last line starts at 2. With a single line rfind gives npos,
    // and adding one wraps to 0.
    const std::size_t lastLine = lines.rfind('\n', lines.find_last_not_of('\n')) + 1;
    const std::optional<Word> first = Word::parse(std::string_view(lines).substr(0, lines.find('\n')));
    const std::optional<Word> last = Word::parse(std::string_view(lines).substr(lastLine));
    if (!isRead || !first || !last) {
        throw std::runtime_error(fmt::format("cannot read the word list {}", file.string()));
    }
    heading.firstId = first->id;
    heading.lastId = last->id;
    stored.add(heading, lines);
}

} // namespace

bool WordLists::hasAny() {
    return !StoredLists(database).headings().empty() || !headingsInFolder().empty();
}

void WordLists::importOnce() {
    StoredLists stored(database);
    Transaction transaction(database);
    if (stored.headings().empty()) {
        for (const Heading& heading : headingsInFolder()) {
            importList(stored, heading, fileOf(heading));
        }
    }
    transaction.commit();
    // Read back from the database, since the folder's headings lack the first and last ids that
    // findWord needs.
    for (const Heading& heading : stored.headings()) {
        entries.push_back({heading});
    }
}

const WordList* WordLists::find(std::string_view language, int letters) {
    for (Entry& entry : entries) {
        if (entry.heading.language == language && entry.heading.letters == letters) {
            return &loaded(entry);
        }
    }
    return nullptr;
}

std::optional<WordLists::Found> WordLists::findWord(int wordId) {
    for (Entry& entry : entries) {
        if (wordId >= entry.heading.firstId && wordId <= entry.heading.lastId) {
            // The range says only that the id may be here, so a miss goes on to the next entry.
            if (const Word* word = loaded(entry).find(wordId)) {
                return Found{*entry.list, *word};
            }
        }
    }
    return std::nullopt;
}

std::optional<WordLists::Found> WordLists::wordOfTheDay(std::string_view language, int day) {
    constexpr int lengths = backend::maxLetters - backend::minLetters + 1;
    // Seeded with the day alone, so the same day gives the same draw at each call.
    const auto draw = static_cast<unsigned>(std::mt19937(day)());
    std::optional<Found> found;
    // The lengths take turns, and one whose list has no definitions is passed over.
    for (int tried = 0; tried < lengths && (!found || found->word.definition.empty()); ++tried) {
        // If there were four lengths, day 6 would start with the third and go on to the fourth and
        // the first.
        if (const WordList* list = find(language, backend::minLetters + (day + tried) % lengths)) {
            // emplace is used because the reference members of Found rule out assignment. If no
            // list has a definition, the last one found stays.
            found.emplace(Found{*list, list->pickNotable(draw)});
        }
    }
    return found;
}

std::vector<Heading> WordLists::headingsInFolder() const {
    std::vector<Heading> headings;
    for (const std::string_view language : backend::languageCodes) {
        for (int letters = backend::minLetters; letters <= backend::maxLetters; ++letters) {
            const Heading heading{std::string(language), letters};
            // With an error code, exists returns false instead of throwing when the file cannot be
            // examined.
            if (std::error_code ignored; std::filesystem::exists(fileOf(heading), ignored)) {
                headings.push_back(heading);
            }
        }
    }
    return headings;
}

std::filesystem::path WordLists::fileOf(const Heading& heading) const {
    return folder / fmt::format("{}-{}.tsv", heading.language, heading.letters);
}

const WordList& WordLists::loaded(Entry& entry) {
    if (!entry.list) {
        entry.list = std::make_unique<WordList>(entry.heading.language, entry.heading.letters,
                                                StoredLists(database).lines(entry.heading));
    }
    return *entry.list;
}

} // namespace server
