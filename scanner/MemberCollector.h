// The member collector: one step of the walk through a header that gathers the
// properties and methods of one class, statement by statement. The viewer shows
// what it gathers and the class import stores it.
#pragma once

#include <cstddef>
#include <string>

#include "platform/text/Strings.h"

constexpr int kOutsideClass = 0;
constexpr int kInsideClass = 1;

// Token buffers kept from statement to statement, so that collecting allocates
// nothing once they have grown.
struct MemberTokens {
    std::string first;
    std::string type;
    std::string name;
};

// Takes the member state (kOutsideClass or kInsideClass) and one statement as
// the statement reader hands it on in member mode, appends what the statement
// declares for className, and gives the new state. A class head enters or
// leaves the wanted class; "typedef" and "extern" statements change nothing.
int CollectMember(int state, const char* statement, const char* className, TStrings& properties, TStrings& methods,
                  MemberTokens& tokens);

// CollectMember's two steps, for a walk that gathers every class at once.
enum class MemberStatement {
    PassedOver,  // "typedef" or "extern": changes nothing
    ClassHead,  // enters the class named in tokens.name, and leaves any other
    Other,  // a member of the class it stands in, if it declares one
};
// Judges the statement by its first tokens; offset receives where the first ended.
MemberStatement JudgeMemberStatement(const char* statement, MemberTokens& tokens, std::size_t& offset);
// Appends what an Other statement declares: a property's name or a method's text.
void AddMember(const char* statement, std::size_t offset, MemberTokens& tokens, TStrings& properties,
               TStrings& methods);
