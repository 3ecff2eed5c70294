// The body of a function of (css): the style the page has only when printed,
// put in or replaced.
var style = document.getElementById('tikora-print-style');
if (!style) {
    style = document.createElement('style');
    style.id = 'tikora-print-style';
    style.media = 'print';
    (document.head || document.documentElement).appendChild(style);
}
style.textContent = css;
