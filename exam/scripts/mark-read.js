// The body of a function of (wrongTexts): places among the text fields of the
// reading. Colours the wrong titles the reading left in tikoraGradingMarks.
// Returns the number of titles coloured, -1 when the reading's titles are gone
// (another page). The page is laid out with its new colours before the call
// returns: that work then runs in the paper's browser while the report's is
// busy with its own page.
var marks = window.tikoraGradingMarks;
delete window.tikoraGradingMarks;
if (!marks)
    return -1;
for (var c = 0; c < marks.choice.length; c++)
    marks.choice[c].style.color = 'red';
for (var t = 0; t < wrongTexts.length; t++)
    marks.text[wrongTexts[t]].style.color = 'red';
if (document.body)
    document.body.getBoundingClientRect();
return marks.choice.length + wrongTexts.length;
