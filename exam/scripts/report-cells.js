// The body of a function of (changed): [row, 答对, 得分, 正确率, ...] for the
// rows of the report's table whose answers changed their cells.
var rows = document.querySelector('table').rows, at = [2, 4, 5];
for (var i = 0; i < changed.length; i += 4)
    for (var c = 0; c < 3; c++)
        rows[Number(changed[i])].cells[at[c]].textContent = changed[i + 1 + c];
