#pragma once

class TBrowserHost;

// "今日练习": builds today's paper (ChooseDailyPaper) and shows it in the main
// browser; says so when nothing is due and nothing is new.
void ShowDailyPaper(TBrowserHost& mainBrowser);

// The number the tile shows: the questions due today.
int DueTodayCount();
