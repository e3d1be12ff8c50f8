create trigger trg_audit on dbo.orders after insert, update as insert into audit values (1) print 'done'
go
alter trigger t2 on t with encryption instead of insert, update, delete with append not for replication as begin print 1 end
go
create trigger t3 on t instead of insert as print 1
go
create trigger t4 on t for insert, update, delete with append as print 1
go
create trigger t5 on t for insert not for replication as print 1
