declare
  x number := 1.5f;
  y number default 2D;
begin
  x := x * 3F + .5f;
  if y > 1e3d then
    y := -1.e3D;
  end if;
  for r in (select 2.5d v from dual) loop
    null;
  end loop;
  insert into t values (1f, 2d);
end;
/
create or replace function f return number is
begin
  return 0.5F;
end;
/
