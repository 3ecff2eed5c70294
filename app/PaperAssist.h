#pragma once

#include <QString>

// The script that every shown page runs once its document is ready. On a
// question paper it finds the questions by their title ids ("T⟨X⟩_⟨X⟩"), so it
// works for every kind of paper, and offers `tikoraPaper`:
//   layout()    the position numbers of the questions, in page order
//   states()    one digit per question: 1 answered, 2 flagged (added up)
//   poll()      states() when something changed since the last call, else null
//   snapshot()  {numbers: layout(), questions: the 小题号 in page order, states: states()}
//   go(i)       scrolls question i into view and makes it the current one
//   flag(i)     toggles the flag ("标记") of question i (-1: the current one)
//   current()   the question the keys act on: the last one clicked or moved
//               to while it is in view, else the first one in view
// and answers the keys of a paper: A-H or 1-8 tick an option of the current
// question, J/K and Ctrl+arrows move, M flags. Keys typed into a text field
// stay there. Pages without questions are left alone.
QString PaperAssistScript();

// The name the script is installed under.
inline const QString PaperAssistName = QStringLiteral("tikora-paper-assist");
