// The library's entry, which the loader calls at load and at unload. The
// expert sets itself up only when the IDE initialises it, so there is nothing
// to do here.
namespace {

[[gnu::constructor, gnu::destructor]] void LibraryEntry() {}

}  // namespace
