// The body of a function of (steps): takes a new page from its own text size
// to the remembered one, steps of the page's changeFont larger (positive) or
// smaller (negative). A page without changeFont is left alone.
if (steps === 0 || typeof changeFont !== 'function')
    return;
for (var i = 0; i < Math.abs(steps); i++)
    changeFont(steps > 0 ? 1 : 0);
