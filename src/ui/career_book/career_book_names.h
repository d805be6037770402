// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the Career Book's controls, tables and charts (their
// objectNames, and what screen readers hear where a control shows no text of
// its own), the columns of its tables and the roles its models answer.
#pragma once

#include <Qt>

#include "ui/career_book/hall_of_fame_columns.h"
#include "ui/career_book/match_log_columns.h"

namespace battenley::ui::career_book {

inline constexpr char kMatchesTable[] = "Matches";
inline constexpr char kMilestonesTable[] = "Milestones";
inline constexpr char kCareerTables[] = "Matches and milestones";
inline constexpr char kHallOfFameTable[] = "Hall Of Fame";
inline constexpr char kScoresChart[] = "Scores";
inline constexpr char kSkillChart[] = "Skill and Rating";
inline constexpr char kHistoryStatus[] = "History status";
inline constexpr char kCareerTitle[] = "Career";
inline constexpr char kCareerState[] = "Career state";
inline constexpr char kSummary[] = "Summary";
inline constexpr char kBackToCurrent[] = "Back to the career in play";
inline constexpr char kShowSelected[] = "Show the selected career";
inline constexpr char kResumeCareer[] = "Resume the selected career";
inline constexpr char kResumeWhy[] = "Whether the selected career can be resumed";
inline constexpr char kSortColumn[] = "Sort by";
inline constexpr char kSortOrder[] = "Order";
inline constexpr char kCloseBook[] = "Close";
inline constexpr char kCareerPage[] = "This Career";
inline constexpr char kHallOfFamePage[] = "Hall Of Fame page";

// The columns of the milestones; the hall of fame's and the match log's
// are lists of their own, in hall_of_fame_columns.h and match_log_columns.h.
enum MilestoneColumn { MilestoneMatch, MilestoneWhat, MilestoneColumnCount };

// What a table cell sorts by: numbers as numbers.
inline constexpr int kSortRole = Qt::UserRole + 1;
// The career a hall-of-fame row is.
inline constexpr int kCareerRole = Qt::UserRole + 2;

}  // namespace battenley::ui::career_book
