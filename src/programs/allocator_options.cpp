// Options of the allocator the programs link where it is installed. A request makes millions of
// small objects and touches most of its memory once; backing the heap with huge pages turns the
// page faults on fresh memory, which on a virtual machine cost more than the formatting itself,
// into a few.
extern "C" {
// Read by the allocator at start-up; unused when the system allocator is linked.
extern const char* malloc_conf;
const char* malloc_conf = "thp:always,metadata_thp:always";
}
