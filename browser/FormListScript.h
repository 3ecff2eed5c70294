#pragma once

class QWebEngineScript;

// A script every browser of the program adds to the pages it shows: it has
// Chromium collect the controls of each form of a page while the page is
// parsed, soon after the form ends. Chromium walks from a form to the end of
// the document to collect them, and keeps the result until the form's
// controls change; left to itself it collects them for every form when the
// page has loaded (its autofill agent) or is left (the saved form state),
// when the walk covers the rest of the whole page. A paper has a form for each
// fill-in and subjective question: 1,321 on a paper of 10,000 questions, which
// took seconds to open and to leave.
QWebEngineScript FormListScript();
