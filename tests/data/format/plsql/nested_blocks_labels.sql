<<outer>>
declare
  x number := 0;
begin
  <<inner>>
  declare
    y number := 1;
  begin
    x := x + y;
  end inner;
  begin
    null;
  end;
  <<lp>>
  loop
    x := x - 1;
    exit lp when x <= 0;
    if x = 5 then goto done; end if;
  end loop lp;
  <<done>>
  null;
end outer;
/
