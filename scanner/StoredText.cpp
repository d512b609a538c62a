// Each stored text is what a statement's part once was, so the scanner's own
// rules for that part serve: the words before a base clause, the words before
// a property's value, a method's declaration.
#include "scanner/StoredText.h"

#include "scanner/ClassHead.h"
#include "scanner/MemberCollector.h"

std::string StoredClassName(const std::string& stored)
{
    return std::string(ClassHeadName(stored));
}

std::string StoredPropertyName(const std::string& stored)
{
    return std::string(PropertyName(stored));
}

std::string StoredMethodDeclaration(const std::string& stored)
{
    return MethodDeclaration(stored);
}
