create table t (a int -- key
, b varchar(10) /* b */, c int not null -- c
)
create view v as select a -- a
, b from t where a /* a */= 1
