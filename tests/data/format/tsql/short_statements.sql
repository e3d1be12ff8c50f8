return
return @a + 1
print 'hello'
use master
go
lbl:
begin tran t1 with mark 'm'
rollback
rollback work
rollback tran t
save tran s1
close c
deallocate global c
truncate table a.b.c
raiserror ('x', 16, 1)
