#pragma once

class QWebEngineScript;

// A style every browser of the program adds to the pages it shows: on screen,
// the tables of a question paper (each question's text and options, its
// toolbar, its answer) are laid out only when they come into view, so that a
// paper of thousands of questions opens and scrolls quickly. The text stays in
// the document: find-in-page, page script, grading and printing (which ignores
// the rule) see every question.
QWebEngineScript LazyLayoutScript();
