#include "core/career_record.h"

#include <array>
#include <stdexcept>

namespace battenley {
namespace {

using TextField = std::string CareerRecord::*;

constexpr std::array<TextField, CareerRecord::kFieldCount> kTextFields = {
    &CareerRecord::playername,   &CareerRecord::average,      &CareerRecord::teamname,
    &CareerRecord::matchesplayed, &CareerRecord::matchscore,  &CareerRecord::totalscore,
    &CareerRecord::skill,        &CareerRecord::salary,       &CareerRecord::balance,
    &CareerRecord::matchcatches, &CareerRecord::totalcatches, &CareerRecord::rating,
    &CareerRecord::highscore,    &CareerRecord::fifties,      &CareerRecord::hundreds,
    &CareerRecord::batpercentage,
};

TextField textField(int n)
{
    if (n < 1 || n > CareerRecord::kFieldCount)
        throw std::out_of_range("no such career field");
    return kTextFields[static_cast<std::size_t>(n - 1)];
}

}  // namespace

std::string& CareerRecord::field(int n) { return this->*textField(n); }

const std::string& CareerRecord::field(int n) const { return this->*textField(n); }

}  // namespace battenley
