declare c cursor for select x from t
declare c2 scroll cursor for select 1
declare c3 cursor local fast_forward for select a from t2
declare @a as int, @c cursor
