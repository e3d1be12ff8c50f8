drop temporary table if exists t1, t2 cascade;
drop table t1;
