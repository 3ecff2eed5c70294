#pragma once

class QWebEngineScript;

// A style every browser of the program adds to the pages it shows: on screen,
// the sections of a question paper are laid out only when they come into view,
// so that a paper of thousands of questions opens, scrolls and changes quickly.
// The text stays in the document: find-in-page, page script, grading and
// printing see every question.
QWebEngineScript LazyLayoutScript();
