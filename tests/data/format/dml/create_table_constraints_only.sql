create table t (constraint pk primary key (a), constraint ck check (a > 0))
