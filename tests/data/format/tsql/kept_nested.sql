begin
  dbcc checkdb (d) with no_infomsgs
  backup database d to disk = 'f.bak'
end
if @a = 1
  set nocount on
else
  restore database d from disk = 'f.bak' with replace
while @i < 3
begin
  waitfor delay '00:00:01'
  set @i = @i + 1
end
create procedure p as
truncate table t
revoke select on t to u
drop table t -- gone
return
