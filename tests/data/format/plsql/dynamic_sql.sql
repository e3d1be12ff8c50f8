declare
  type t_ids is table of number;
  v_ids t_ids;
  v_cur sys_refcursor;
  v_n number;
begin
  execute immediate 'select c from t where k = :1' into v_n using in v_n, out v_n;
  execute immediate 'begin p(:a); end;' using v_n;
  execute immediate 'delete from t where k = :1' using v_n returning into v_n;
  open v_cur for 'select id from t where x = :x' using v_n;
  open v_cur for select id from t where x > 0;
  fetch v_cur into v_n;
  close v_cur;
  select id bulk collect into v_ids from t;
  forall i in 1..v_ids.count
    delete from t where id = v_ids(i);
end;
/
