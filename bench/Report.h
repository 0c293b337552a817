#pragma once

#include <optional>
#include <string>

namespace bench {

// Prints figures as they are measured, each beside its baseline and its limit.
class Report {
public:
    struct Figure {
        std::string name;
        std::string unit;
        double measured = 0;
        std::optional<double> baseline;
        std::optional<double> limit;
    };

    void heading(const std::string& title) const;
    void add(const Figure& figure);
    bool isWithinLimits() const { return withinLimits; }

private:
    bool withinLimits = true;
};

} // namespace bench
