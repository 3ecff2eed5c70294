// The body of a function of (host, folder, marker): gives a page of the
// program's own folder the object `external`, whose DoSeaarchData calls
// prompt() with the private marker that TBrowserPage answers. Any other page
// is left alone.
try {
    if (location.protocol !== 'file:' || location.host !== host ||
        decodeURIComponent(location.pathname).indexOf(folder) !== 0)
        return;
} catch (e) {
    return;
}
window.external = {
    DoSeaarchData: function (text) {
        return prompt(marker, String(text));
    }
};
