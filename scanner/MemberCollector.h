// The member collector: what a statement of a class declares (a property's
// name, a method's declaration), and the classes whose braces a statement
// stands in. The viewer shows what it gathers, the class
// import stores it, and the wizard reads stored members through its rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Strings.h"

// The name of a property from the text after "__property": the last word
// before the first '=', '{', '[' or ';', without a '*' or '&' at its front.
// Empty when the declaration gives none the wizard could redeclare: no word,
// a word ending in '*' or '&', or an array property.
std::string_view PropertyName(std::string_view declaration);

// Where the "__fastcall" of a method stands: a whole word that neither opens
// nor follows a '(' (a pointer or closure type), in a statement that is no
// friend declaration. npos when the statement declares no method.
std::size_t FindMethodConvention(std::string_view statement);

// A method as its declaration: one with an inline body ends at its parameter
// list's ')' or what follows it, up to a constructor's initializer list, with
// ';' in place of the body's '{'. Any other text is kept as it stands.
std::string MethodDeclaration(std::string_view method);

// The same as the parts of the method's text it is made of, where convention
// is what FindMethodConvention gives for it.
struct TMethodDeclaration {
    std::string_view Kept;  // the front of the text
    std::string_view Closing;  // ";" in place of an inline body, else empty
};
TMethodDeclaration MethodDeclarationOf(std::string_view method, std::size_t convention);

// Appends what a statement of a class's own level declares: a property's name
// or a method's declaration; "typedef" and "extern" statements declare nothing.
void AddMember(std::string_view statement, TStrings& properties, TStrings& methods);

// The classes whose braces the statements read stand in, innermost last, each
// with the lists its members go to. A class is left at the first statement
// that stands outside its braces.
template <typename Lists>
class TOpenClasses {
public:
    bool Empty() const { return open_.empty(); }

    // Leaves the classes whose braces closed before a statement at depth,
    // telling left of each.
    template <typename Left>
    void LeaveBefore(std::int64_t depth, Left left)
    {
        while (!open_.empty() && depth < open_.back().bodyDepth) {
            Lists* lists = open_.back().lists;
            open_.pop_back();
            left(lists);
        }
    }

    // A class head at depth opens the class's braces.
    void Enter(std::int64_t headDepth, Lists* lists) { open_.push_back({headDepth + 1, lists}); }

    // Where the members of a statement at depth go: the innermost class's
    // lists when it stands at that class's own level, else nullptr.
    Lists* ListsAt(std::int64_t depth) const
    {
        return !open_.empty() && open_.back().bodyDepth == depth ? open_.back().lists : nullptr;
    }

private:
    struct TOpen {
        std::int64_t bodyDepth;
        Lists* lists;
    };
    std::vector<TOpen> open_;
};
