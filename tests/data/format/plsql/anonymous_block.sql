declare a number; long_name varchar2(10) := 'x'; c constant number := 1;
begin
  a := 1; if a > 0 then null; elsif a < 0 then a := 2; else a := 3; end if;
  for i in 1..10 loop a := a + i; exit when a > 20; end loop;
  while a < 100 loop a := a * 2; end loop;
exception when no_data_found then null; when others then raise;
end;
/
