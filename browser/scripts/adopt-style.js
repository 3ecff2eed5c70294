// The body of a function of (css): adds the style sheet to the document as an
// adopted sheet (no element is added to the page). When the parser has not
// created the first elements yet, the sheet is made once it has: a sheet
// made before that does not take effect.
function adopt() {
    var sheet = new CSSStyleSheet();
    sheet.replaceSync(css);
    document.adoptedStyleSheets = document.adoptedStyleSheets.concat([sheet]);
}
if (document.documentElement) {
    adopt();
    return;
}
var watch = new MutationObserver(function () {
    watch.disconnect();
    adopt();
});
watch.observe(document, { childList: true });
