// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/career_history.h"

#include <QStandardPaths>

namespace battenley::ui {

QString CareerHistory::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/careers.sqlite");
}

CareerHistory::CareerHistory(QString path) : path_(std::move(path)) { }

CareerHistory::~CareerHistory() = default;

// A second call returns at once, so markOpenCareersLeft runs only on the first open of each
// instance.
void CareerHistory::open()
{
    if (store_)
        return;
    store_ = std::make_unique<history::HistoryStore>(path_);
    store_->markOpenCareersLeft();
}

history::HistoryStore& CareerHistory::store()
{
    // Callers need not open the store first, because this call opens it when needed.
    open();
    return *store_;
}

}  // namespace battenley::ui
