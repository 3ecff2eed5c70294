// The rule by which the program finds an element by a key: the first element
// of the document, in document order, whose id or name equals the key (see
// ElementLookup.h). Declarations only: each call that needs them puts them
// into the body of its own function, so the page never sees them.

// A Map from each name that wanted(name) accepts to the first of `elements`
// (in document order) of that name.
function indexNames(elements, wanted) {
    var named = new Map();
    for (var i = 0; i < elements.length; i++) {
        var name = elements[i].getAttribute('name');
        if (name !== null && !named.has(name) && wanted(name))
            named.set(name, elements[i]);
    }
    return named;
}

// The element of the rule, or null; `named` indexes every element whose name
// could equal `key`.
function findElement(named, key) {
    var byId = document.getElementById(key);
    var byName = named.get(key) || null;
    if (!byId || !byName || byId === byName)
        return byId || byName;
    return (byName.compareDocumentPosition(byId) & Node.DOCUMENT_POSITION_PRECEDING)
        ? byId : byName;
}
