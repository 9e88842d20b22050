// A library that is only its resources (resource_fixture.rc), for the Windows host's lookups.
extern "C" __declspec(dllexport) int q58_resource_fixture() { return 0; }
