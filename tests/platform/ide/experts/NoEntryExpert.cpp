// A test library that loads but has no INITEXPERT0016 entry, only another.
extern "C" __attribute__((visibility("default"))) bool INITEXPERT0015()
{
    return true;
}
