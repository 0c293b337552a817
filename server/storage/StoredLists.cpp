/*
 * Reads and writes the rows of word_lists, where headings leaves out the long text that lines then
 * fetches for one list at a time.
 */
#include "storage/StoredLists.h"

namespace server {

std::vector<StoredLists::Heading> StoredLists::headings() {
    Rows rows = database.query("SELECT language, letters, first_id, last_id FROM word_lists ORDER BY 1, 2");
    std::vector<Heading> found;
    while (rows.next()) {
        // Braces evaluate from left to right, so the reads follow the order of the columns.
        found.push_back({rows.text(), rows.integer(), rows.integer(), rows.integer()});
    }
    return found;
}

std::string StoredLists::lines(const Heading& heading) {
    Rows row = database.query("SELECT lines FROM word_lists WHERE language = ? AND letters = ?",
                              heading.language, heading.letters);
    return row.next() ? row.text() : "";
}

void StoredLists::add(const Heading& heading, std::string_view lines) {
    database.run("INSERT INTO word_lists VALUES (?, ?, ?, ?, ?)", heading.language, heading.letters,
                 heading.firstId, heading.lastId, lines);
}

} // namespace server
