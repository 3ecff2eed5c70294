#pragma once

#include <QString>

// The time an exam took or has left, for people to read.

// "1小时05分09秒", "5分09秒", "9秒": hours and minutes only when they count.
QString DurationText(int seconds);
// A clock face: "01:05:09", or "05:09" under an hour.
QString ClockText(int seconds);
