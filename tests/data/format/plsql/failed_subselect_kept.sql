-- sub-selects that do not parse keep their text where they stand
declare
  x number;
begin
  if (select) then
    x := (select a
            from);
  elsif x in (select from) then
    p(1, (select));
  end if;
  while (select 1 from) > 0 loop
    exit when (select) = 1;
  end loop;
  return (select
          where);
end;
/
