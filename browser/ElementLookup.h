#pragma once

#include <QString>

// Page script of the rule by which the program finds an element by a key: the
// first element of the document, in document order, whose id or name equals
// the key. Ids such as "1234/0" are looked up as they are, never as selectors.
//
// It defines two functions:
//   indexNames(elements, wanted): a Map from each name that `wanted(name)`
//     accepts to the first of `elements` (in document order) of that name;
//   findElement(named, key): the element of the rule, or null, where `named`
//     indexes every element whose name could equal `key`.
// Indexing the names once is what lets a call look up tens of thousands of
// keys on a big page with a single walk over it.
QString ElementLookupFunctions();
