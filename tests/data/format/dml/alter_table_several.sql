alter table t drop constraint a, column b
