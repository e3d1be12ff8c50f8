create or replace procedure p(a in out nocopy number) is
begin
  null;
end;
/
begin
  null;
end;
/
