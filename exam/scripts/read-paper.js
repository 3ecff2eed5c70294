// The body of a function of (plan), after the element lookup's functions.
// plan: number, option count and upper-cased key of each question, flat. One
// walk over the page finds the text fields and the elements whose names could
// equal an option id ("n/i") or a title id ("Tn_n"): a paper names every
// option input, and none of those names can match. Reading stops at the
// first option the page lacks; titles are looked for up to the first one it
// lacks. The titles found are left for the marking call in
// tikoraGradingMarks. Returns [ticks as a text of 0 and 1, the place of the
// missing title or -1, the text fields as [number, typed text, self-score]
// with the self-score 1 or 0 when ticked, -1 when not, -2 when the question
// has none, and per field 1 or 0 for its title found].
var found = document.querySelectorAll(
    'textarea,input:not([type=radio i]):not([type=checkbox i]):not([type=hidden i]),' +
    '[name*="/"],[name^="T"]');
var named = indexNames(found, function (name) {
    return name.indexOf('/') >= 0 || name.charAt(0) === 'T';
});
var fields = [], textTitles = [], textTitlesFound = '', seen = {};
for (var f = 0; f < found.length; f++) {
    var field = found[f];
    if (field.tagName !== 'TEXTAREA' && !(field.tagName === 'INPUT' && field.type === 'text'))
        continue;
    var m = /^(\d+)_\1$/.exec(field.name || '');
    if (!m || seen[m[1]])
        continue;
    seen[m[1]] = 1;
    var right = document.getElementById('S' + m[1] + '/1');
    var wrong = document.getElementById('S' + m[1] + '/0');
    fields.push([Number(m[1]), field.value,
                 right ? (right.checked ? 1 : (wrong && wrong.checked ? 0 : -1)) : -2]);
    var textTitle = findElement(named, 'T' + m[1] + '_' + m[1]);
    textTitles.push(textTitle);
    textTitlesFound += textTitle ? '1' : '0';
}
var ticks = [], choiceTitles = [], missingTitle = -1;
window.tikoraGradingMarks = { choice: choiceTitles, text: textTitles };
for (var p = 0; p < plan.length; p += 3) {
    var number = plan[p], given = '';
    for (var i = 0; i < plan[p + 1]; i++) {
        var option = findElement(named, number + '/' + i);
        if (!option)
            return [ticks.join(''), missingTitle, fields, textTitlesFound];
        var ticked = option.checked === true;
        ticks.push(ticked ? '1' : '0');
        if (ticked)
            given += String.fromCharCode(65 + i);
    }
    if (given === plan[p + 2] || missingTitle >= 0)
        continue;
    var title = findElement(named, 'T' + number + '_' + number);
    if (title)
        choiceTitles.push(title);
    else
        missingTitle = p / 3;
}
return [ticks.join(''), missingTitle, fields, textTitlesFound];
