// A new link to the stylesheet goes in after the old one; a query of its own
// makes the browser read the file again. The old link goes once the new one
// has loaded, so the page is never without a look; a file that cannot be read
// leaves the old look. Returns false when the page links no Main.css.
(function () {
    function isMain(link) {
        return (link.getAttribute('href') || '').split('?')[0] == 'Main.css';
    }
    var links = document.querySelectorAll('link[rel=stylesheet]'), old = null;
    for (var i = 0; i < links.length; i++)
        if (isMain(links[i]))
            old = links[i];
    if (!old)
        return false;
    var fresh = old.cloneNode(false);
    fresh.setAttribute('href', 'Main.css?' + Date.now());
    fresh.onload = function () {
        var all = document.querySelectorAll('link[rel=stylesheet]');
        for (var j = 0; j < all.length; j++)
            if (all[j] !== fresh && isMain(all[j]))
                all[j].remove();
    };
    fresh.onerror = function () {
        fresh.remove();
    };
    old.parentNode.insertBefore(fresh, old.nextSibling);
    return true;
})()
