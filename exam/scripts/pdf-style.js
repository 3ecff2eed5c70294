// The body of a function of (css): adds the export's print style to the page,
// under an id by which it is taken away again.
var style = document.createElement('style');
style.id = 'TikoraPdfStyle';
style.textContent = css;
document.head.appendChild(style);
