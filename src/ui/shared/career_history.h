// SPDX-License-Identifier: GPL-3.0-or-later
// The game's career history file: the store, opened once a run.
//
// What happened to the career in play reaches it through CareerSession
// alone; the Career Book and the menu read it here. Nothing here is ever
// consulted by the rules, and a store that cannot keep history turns every
// write into nothing: a career plays the same whether or not its history is
// kept.
#pragma once

#include <QString>

#include <memory>

#include "history/history_store.h"

namespace battenley::ui {

class CareerHistory {
public:
    // careers.sqlite in the player's application data folder
    // (~/.local/share/Battenley on Linux); needs the application's name set.
    static QString defaultPath();

    // Nothing is opened yet: start-up shows the splash first.
    explicit CareerHistory(QString path);
    ~CareerHistory();
    CareerHistory(const CareerHistory&) = delete;
    CareerHistory& operator=(const CareerHistory&) = delete;

    // Opens the store, once, and marks left the careers an earlier run
    // never closed.
    void open();
    bool isOpen() const { return store_ != nullptr; }
    // The store, opened first when it is not yet.
    history::HistoryStore& store();
    const QString& path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<history::HistoryStore> store_;
};

}  // namespace battenley::ui
