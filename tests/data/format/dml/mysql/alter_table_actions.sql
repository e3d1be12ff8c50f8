alter table t add c int, add d int;
