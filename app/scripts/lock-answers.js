// Hides every answer label and answer of the page with a rule that outranks the
// page's own inline styles, so that no script of the page can open them.
(function () {
    var s = document.getElementById('tikora-exam-lock');
    if (s)
        return;
    s = document.createElement('style');
    s.id = 'tikora-exam-lock';
    s.textContent = '[id^="ShowButton"], span[id^="Answer"] { display: none !important; }';
    (document.head || document.documentElement).appendChild(s);
})()
